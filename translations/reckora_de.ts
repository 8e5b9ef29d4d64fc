<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>App::AccessibleNames</name>
    <message>
        <location filename="../app/AccessibleNames.cpp" line="+20"/>
        <source>Target: %1</source>
        <translation>Zielzahl: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number %1: %2</source>
        <translation>Zahl %1: %2</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Rolling: press it to stop it</source>
        <translation>Läuft: zum Anhalten drücken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The number to reach</source>
        <translation>Die zu erreichende Zahl</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A drawn number</source>
        <translation>Eine gezogene Zahl</translation>
    </message>
</context>
<context>
    <name>App::CReckoraDlg</name>
    <message>
        <location filename="../app/CReckoraDlg.cpp" line="+63"/>
        <source>Reckora</source>
        <translation>Reckora</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Expression</source>
        <translation>Ausdruck</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An expression over the six numbers with + - * / and parentheses, each number used at most once</source>
        <translation>Ein Ausdruck über die sechs Zahlen mit + - * / und Klammern, jede Zahl höchstens einmal verwendet</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reported value</source>
        <translation>Angegebener Wert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The value you believe your expression has</source>
        <translation>Der Wert, den dein Ausdruck deiner Meinung nach hat</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Done</source>
        <translation>&amp;Fertig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ends your turn; the game ends when the computer has finished too</source>
        <translation>Beendet deinen Zug; das Spiel endet, wenn auch der Computer fertig ist</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Chromosome</source>
        <translation>Chromosom</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fitness</source>
        <translation>Fitness</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CPU&apos;s solutions</source>
        <translation>Lösungen der CPU</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Snapshots of the computer player&apos;s population, newest first</source>
        <translation>Momentaufnahmen der Population des Computerspielers, neueste zuerst</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Time left</source>
        <translation>Verbleibende Zeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Seconds left in this game</source>
        <translation>Verbleibende Sekunden in diesem Spiel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Input:</source>
        <translation>Eingabe:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Whether the expression is well formed</source>
        <translation>Ob der Ausdruck wohlgeformt ist</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>CPU Status:</source>
        <translation>CPU-Status:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>What the computer player is doing</source>
        <translation>Was der Computerspieler gerade tut</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Show CPU&apos;s solutions</source>
        <translation>CPU-Lösungen &amp;zeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shows or hides the list of the computer player&apos;s solutions</source>
        <translation>Zeigt oder verbirgt die Liste der Lösungen des Computerspielers</translation>
    </message>
</context>
<context>
    <name>App::CommandLine</name>
    <message>
        <location filename="../app/CommandLine.cpp" line="+22"/>
        <source>A numbers puzzle: reach the target with the six drawn numbers before the computer does.</source>
        <translation>Ein Zahlenrätsel: Erreiche die Zielzahl mit den sechs gezogenen Zahlen vor dem Computer.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Qt&apos;s standard options, such as -platform, -style, -reverse and -qwindowgeometry, are accepted as well.</source>
        <translation>Die Standardoptionen von Qt wie -platform, -style, -reverse und -qwindowgeometry werden ebenfalls angenommen.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
</context>
<context>
    <name>App::CoreTexts</name>
    <message>
        <location filename="../app/CoreTexts.cpp" line="+14"/>
        <source>Input: Correct!</source>
        <translation>Eingabe: Korrekt!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Input: Division by zero or divisiond does not yield integer!</source>
        <translation>Eingabe: Division durch null oder Division ergibt keine ganze Zahl!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CPU status: Solving!</source>
        <translation>CPU-Status: Rechnet!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CPU status: Ready!</source>
        <translation>CPU-Status: Fertig!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mismatch!</source>
        <translation>Falsch!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>YOU</source>
        <translation>DU</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Input: Syntax error at (%1)!</source>
        <translation>Eingabe: Syntaxfehler bei (%1)!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Input: Illegal number used (%1)!</source>
        <translation>Eingabe: Unzulässige Zahl verwendet (%1)!</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>CPU status: %n generation(s)</source>
        <translation>
            <numerusform>CPU-Status: %n Generation</numerusform>
            <numerusform>CPU-Status: %n Generationen</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>---- Generation %1 ----</source>
        <translation>---- Generation %1 ----</translation>
    </message>
</context>
<context>
    <name>App::GameResultsDialog</name>
    <message>
        <location filename="../app/GameResultsDialog.cpp" line="+43"/>
        <source>Do you want to play another game?</source>
        <translation>Möchtest du noch ein Spiel spielen?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Evaluated expression</source>
        <translation>Ausgewerteter Ausdruck</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Target</source>
        <translation>Zielzahl</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reported</source>
        <translation>Angegeben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CPU&apos;s result</source>
        <translation>Ergebnis der CPU</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CPU&apos;s expression</source>
        <translation>Ausdruck der CPU</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You missed by</source>
        <translation>Du lagst daneben um</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CPU missed by</source>
        <translation>CPU lag daneben um</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Winner is</source>
        <translation>Gewinner ist</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Game Results</source>
        <translation>Spielergebnis</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Starts the next game</source>
        <translation>Startet das nächste Spiel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Closes Reckora</source>
        <translation>Beendet Reckora</translation>
    </message>
</context>
</TS>
